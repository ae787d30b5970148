#!/usr/bin/env python3
"""Checks translations/daneth_*.ts against the texts that lupdate extracts from src/.

Fails (exit status 1) when a file lacks an extracted text, holds an unfinished, obsolete or empty
translation, a translation whose placeholders, markup, accelerators or line breaks differ from
its source text, or a text whose brackets do not close. Usage: check_translations.py [--lupdate PATH] [--root DIR]
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# %1, %L1, %s, {name}, markup tags and character entities must come through unchanged.
PLACEHOLDER = re.compile(r"%L?\d+|%[sdifn]|\{[a-z_]*\}|<[^>]+>|&[a-z]+;|&#\d+;")
# A Qt accelerator: "&" before a character, not "&&" (a literal ampersand) or an entity.
ACCELERATOR = re.compile(r"&(?![\s&]|[a-z]+;|#\d+;)")


def find_lupdate(given):
    if given:
        return given
    if os.access("/usr/lib/qt6/bin/lupdate", os.X_OK):
        return "/usr/lib/qt6/bin/lupdate"
    return shutil.which("lupdate")


def messages(path):
    """{(context, source, comment): (type, [translation texts])} of one .ts file."""
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            tr = message.find("translation")
            if tr is None:
                out[key] = ("unfinished", [])
                continue
            forms = tr.findall("numerusform")
            texts = [f.text or "" for f in forms] if forms else [tr.text or ""]
            out[key] = (tr.get("type", ""), texts)
    return out


def accelerators(text):
    return len(ACCELERATOR.findall(text.replace("&&", "")))


def brackets_balanced(text):
    depth = 0
    for c in text:
        depth += c in "(\uff08"
        depth -= c in ")\uff09"
        if depth < 0:
            return False
    return depth == 0


def problems(source, text):
    found = []
    if not brackets_balanced(source):
        found.append("the source text's brackets do not close")
    if not text.strip():
        return found + ["empty translation"]
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
        found.append("placeholders or markup differ")
    if accelerators(source) != accelerators(text):
        found.append("accelerators differ")
    if source.count("\n") != text.count("\n"):
        found.append("line breaks differ")
    if not brackets_balanced(text):
        found.append("brackets do not close")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    lupdate = find_lupdate(args.lupdate)
    if not lupdate:
        print("lupdate not found (Debian package qt6-l10n-tools)")
        return 1

    ts_files = sorted(glob.glob(os.path.join(root, "translations", "daneth_*.ts")))
    if not ts_files:
        print("no translations/daneth_*.ts files")
        return 1

    with tempfile.TemporaryDirectory() as tmp:
        extracted_path = os.path.join(tmp, "extracted.ts")
        run = subprocess.run(
            [lupdate, "-silent", "-recursive", os.path.join(root, "src"), "-locations", "none",
             "-ts", extracted_path],
            capture_output=True, text=True)
        if run.returncode != 0 or not os.path.exists(extracted_path):
            print("lupdate failed:", run.stdout, run.stderr)
            return 1
        extracted = messages(extracted_path)
    if not extracted:
        print("lupdate extracted no text")
        return 1

    failures = 0
    for path in ts_files:
        name = os.path.basename(path)
        have = messages(path)
        for key in extracted:
            context, source, _comment = key
            where = f"{name}: [{context}] {source!r}"
            if key not in have:
                print(f"{where}: missing")
                failures += 1
                continue
            kind, texts = have[key]
            if kind in ("unfinished", "obsolete", "vanished"):
                print(f"{where}: {kind}")
                failures += 1
                continue
            for text in texts:
                for problem in problems(source, text):
                    print(f"{where} -> {text!r}: {problem}")
                    failures += 1
    print(f"{len(extracted)} texts, {len(ts_files)} files, {failures} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Scripted HTTP(S) server and logging HTTP proxy for the tests. Listens on 127.0.0.1 only.

Prints "PORT <port> CONTROL <control_port>" on its first line. The control port (plain HTTP)
takes:  POST /routes (JSON object path -> route), POST /route?path=/x (one route),
        GET /requests (JSON list of logged requests), POST /clear.
A route key is a path, or a path followed by "?action=<value>" for requests whose query has
that action (tried first). A route is a JSON object:
  status, headers, body | body_b64 | body_file, gzip, redirect, delay_headers,
  chunk_size, chunk_delay, stall_after, stall_seconds, never_end, content_length (number or
  false to omit), chunked, close_early, no_response, echo_origin (the body is
  {"origin": <client address>}).
With --proxy the main port is a forward proxy (absolute-URI requests and CONNECT) that only
reaches loopback addresses; each proxied request is logged with its headers.
"""
import argparse
import base64
import gzip
import http.client
import json
import os
import select
import socket
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOCK = threading.Lock()
ROUTES = {}
REQUESTS = []
MAX_STALL = 300.0
STOP = threading.Event()


def is_loopback(host):
    host = (host or "").strip("[]").lower()
    return host in ("localhost", "::1") or host.startswith("127.")


def log_request(handler, extra=None):
    entry = {
        "method": handler.command,
        "path": handler.path,
        "headers": {k: v for k, v in handler.headers.items()},
        "client": handler.client_address[0],
        "time": time.time(),
    }
    if extra:
        entry.update(extra)
    with LOCK:
        REQUESTS.append(entry)


def route_body(route):
    if "body_b64" in route:
        return base64.b64decode(route["body_b64"])
    if "body_file" in route:
        with open(route["body_file"], "rb") as f:
            return f.read()
    body = route.get("body", "")
    return body.encode("utf-8") if isinstance(body, str) else bytes(body)


def sleep_unless_stopped(seconds):
    STOP.wait(min(seconds, MAX_STALL))


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    proxy_mode = False
    proxy_auth = None

    def log_message(self, fmt, *args):
        pass

    def setup(self):
        if isinstance(self.request, ssl.SSLSocket):
            self.request.settimeout(30)
            self.request.do_handshake()
            self.request.settimeout(None)
        super().setup()

    def handle(self):
        try:
            super().handle()
        except (OSError, ssl.SSLError):
            pass

    def do_GET(self):
        self.handle_any()

    def do_HEAD(self):
        self.handle_any()

    def do_POST(self):
        self.handle_any()

    def do_CONNECT(self):
        if not self.proxy_mode:
            self.send_error(405)
            return
        log_request(self, {"proxied": True, "target": self.path})
        if not self.check_proxy_auth():
            return
        host, _, port = self.path.rpartition(":")
        if not is_loopback(host):
            self.send_error(403, "only loopback targets")
            return
        try:
            upstream = socket.create_connection((host.strip("[]"), int(port)), timeout=10)
        except OSError:
            self.send_error(502)
            return
        self.send_response(200, "Connection established")
        self.end_headers()
        self.wfile.flush()
        conns = [self.connection, upstream]
        deadline = time.time() + MAX_STALL
        try:
            while time.time() < deadline and not STOP.is_set():
                readable, _, _ = select.select(conns, [], [], 1.0)
                for s in readable:
                    data = s.recv(65536)
                    if not data:
                        return
                    (upstream if s is self.connection else self.connection).sendall(data)
        except OSError:
            pass
        finally:
            upstream.close()
        self.close_connection = True

    def check_proxy_auth(self):
        if self.proxy_auth is None:
            return True
        expected = "Basic " + base64.b64encode(self.proxy_auth.encode()).decode()
        if self.headers.get("Proxy-Authorization") == expected:
            return True
        self.send_response(407)
        self.send_header("Proxy-Authenticate", 'Basic realm="test"')
        self.send_header("Content-Length", "0")
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        return False

    def handle_any(self):
        self.close_connection = True
        if self.proxy_mode and self.path.startswith(("http://", "https://")):
            self.forward()
            return
        log_request(self)
        url = urllib.parse.urlsplit(self.path)
        path = url.path
        action = (urllib.parse.parse_qs(url.query).get("action") or [""])[0]
        with LOCK:
            route = ((action and ROUTES.get(path + "?action=" + action)) or ROUTES.get(path)
                     or ROUTES.get("*"))
        if route is None:
            self.reply_plain(404, b"not found")
            return
        try:
            self.serve_route(route)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            pass

    def reply_plain(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def serve_route(self, route):
        if route.get("no_response"):
            sleep_unless_stopped(route.get("stall_seconds", MAX_STALL))
            return
        if route.get("delay_headers"):
            sleep_unless_stopped(route["delay_headers"])
        if "redirect" in route:
            self.send_response(route.get("status", 302))
            self.send_header("Location", route["redirect"])
            self.send_header("Content-Length", "0")
            self.send_header("Connection", "close")
            self.end_headers()
            return
        body = route_body(route)
        if route.get("echo_origin"):
            body = json.dumps({"origin": self.client_address[0]}).encode("utf-8")
        status = route.get("status", 200)
        headers = dict(route.get("headers", {}))
        if route.get("gzip"):
            body = gzip.compress(body)
            headers["Content-Encoding"] = "gzip"
        content_range = None
        rng = self.headers.get("Range")
        if rng and "body_file" in route and status == 200 and rng.startswith("bytes="):
            start_text, _, end_text = rng[6:].partition("-")
            try:
                start = int(start_text)
                end = int(end_text) if end_text else len(body) - 1
                if 0 <= start < len(body):
                    end = min(end, len(body) - 1)
                    content_range = "bytes %d-%d/%d" % (start, end, len(body))
                    body = body[start:end + 1]
                    status = 206
            except ValueError:
                pass
        self.send_response(status)
        for k, v in headers.items():
            self.send_header(k, v)
        if content_range:
            self.send_header("Content-Range", content_range)
        if "body_file" in route:
            self.send_header("Accept-Ranges", "bytes")
        chunked = route.get("chunked", False)
        never_end = route.get("never_end", False)
        length = route.get("content_length", None if not never_end else False)
        if chunked:
            self.send_header("Transfer-Encoding", "chunked")
        elif length is None:
            self.send_header("Content-Length", str(len(body)))
        elif length is not False:
            self.send_header("Content-Length", str(length))
        self.send_header("Connection", "close")
        self.end_headers()
        if self.command == "HEAD":
            return
        self.send_body(route, body, chunked, never_end)

    def send_body(self, route, body, chunked, never_end):
        chunk_size = route.get("chunk_size") or 65536
        delay = route.get("chunk_delay", 0)
        stall_after = route.get("stall_after")
        close_early = route.get("close_early")
        sent = 0
        deadline = time.time() + MAX_STALL

        def write(piece):
            if chunked:
                self.wfile.write(b"%x\r\n" % len(piece) + piece + b"\r\n")
            else:
                self.wfile.write(piece)
            self.wfile.flush()

        data = body
        pos = 0
        while not STOP.is_set():
            if pos >= len(data):
                if not never_end or time.time() > deadline or not data:
                    break
                pos = 0
            piece = data[pos:pos + chunk_size]
            if close_early is not None and sent + len(piece) > close_early:
                piece = piece[:max(0, close_early - sent)]
                if piece:
                    write(piece)
                return
            if stall_after is not None and sent + len(piece) > stall_after:
                piece = piece[:max(0, stall_after - sent)]
                if piece:
                    write(piece)
                sleep_unless_stopped(route.get("stall_seconds", MAX_STALL))
                return
            write(piece)
            sent += len(piece)
            pos += len(piece)
            if delay:
                time.sleep(delay)
        if chunked:
            self.wfile.write(b"0\r\n\r\n")
            self.wfile.flush()

    def forward(self):
        target = urllib.parse.urlsplit(self.path)
        log_request(self, {"proxied": True, "target": self.path})
        if not self.check_proxy_auth():
            return
        if not is_loopback(target.hostname):
            self.reply_plain(403, b"only loopback targets")
            return
        try:
            cls = http.client.HTTPSConnection if target.scheme == "https" else http.client.HTTPConnection
            kwargs = {"timeout": 30}
            if target.scheme == "https":
                kwargs["context"] = ssl._create_unverified_context()
            conn = cls(target.hostname, target.port, **kwargs)
            path = target.path or "/"
            if target.query:
                path += "?" + target.query
            headers = {k: v for k, v in self.headers.items()
                       if k.lower() not in ("proxy-authorization", "proxy-connection", "connection")}
            body = None
            if self.headers.get("Content-Length"):
                body = self.rfile.read(int(self.headers["Content-Length"]))
            conn.request(self.command, path, body=body, headers=headers)
            resp = conn.getresponse()
            self.send_response(resp.status, resp.reason)
            for k, v in resp.getheaders():
                if k.lower() not in ("connection", "transfer-encoding"):
                    self.send_header(k, v)
            self.send_header("Connection", "close")
            self.end_headers()
            while True:
                piece = resp.read(65536)
                if not piece:
                    break
                self.wfile.write(piece)
                self.wfile.flush()
            conn.close()
        except (OSError, http.client.HTTPException):
            try:
                self.reply_plain(502, b"bad gateway")
            except OSError:
                pass


class ControlHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def reply(self, obj):
        body = json.dumps(obj).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)
        self.close_connection = True

    def do_GET(self):
        if self.path.startswith("/requests"):
            with LOCK:
                self.reply(list(REQUESTS))
        else:
            self.reply({"ok": False})

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        data = self.rfile.read(length) if length else b""
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/routes":
            with LOCK:
                ROUTES.clear()
                ROUTES.update(json.loads(data or b"{}"))
        elif url.path == "/route":
            path = urllib.parse.parse_qs(url.query)["path"][0]
            with LOCK:
                ROUTES[path] = json.loads(data)
        elif url.path == "/clear":
            with LOCK:
                REQUESTS.clear()
        elif url.path == "/stop":
            STOP.set()
        self.reply({"ok": True})


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 64
    tls = None

    def handle_error(self, request, client_address):
        pass  # aborted handshakes and dropped clients are part of the tests

    def get_request(self):
        sock, addr = super().get_request()
        if self.tls is not None:
            # The handshake runs in the request's own thread, so a client that never completes it
            # cannot block the others.
            sock = self.tls.wrap_socket(sock, server_side=True, do_handshake_on_connect=False)
        return sock, addr


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--https", nargs=2, metavar=("CERT", "KEY"))
    ap.add_argument("--proxy", action="store_true")
    ap.add_argument("--proxy-auth")
    ap.add_argument("--routes")
    ap.add_argument("--max-seconds", type=float, default=1800)
    args = ap.parse_args()

    if args.routes:
        with open(args.routes) as f:
            ROUTES.update(json.load(f))

    handler = type("H", (Handler,), {"proxy_mode": args.proxy, "proxy_auth": args.proxy_auth})
    server = Server(("127.0.0.1", 0), handler)
    if args.https:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(args.https[0], args.https[1])
        server.tls = ctx
    control = Server(("127.0.0.1", 0), ControlHandler)
    # Read before the ports are printed: a parent that ends as soon as it has them would
    # otherwise be gone already, and the adopting process taken for the parent.
    parent = os.getppid()
    for srv in (server, control):
        threading.Thread(target=srv.serve_forever, daemon=True).start()
    print("PORT %d CONTROL %d" % (server.server_address[1], control.server_address[1]), flush=True)

    # Ends with the process that started it, whatever its input is: when the input closes, and
    # when the parent is gone (it is then adopted by another process), or after the time limit.

    def watch_stdin():
        if sys.stdin is None:
            return
        try:
            sys.stdin.read()
        except (OSError, ValueError):
            return
        STOP.set()

    def watch_parent():
        while not STOP.wait(0.2):
            if os.getppid() != parent:
                STOP.set()

    threading.Thread(target=watch_stdin, daemon=True).start()
    threading.Thread(target=watch_parent, daemon=True).start()
    STOP.wait(args.max_seconds)
    STOP.set()
    os._exit(0)


if __name__ == "__main__":
    main()

// Line, lower-casing and UTF-8 rules of pysem.h.
#include "base/pysem.h"

#include <QChar>
#include <QStringDecoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// `from` must lie between 0 and the size of `s`; at the size itself the answer is the size. The
// vector loop only narrows down candidates, and py_is_line_boundary decides in both loops.
qsizetype py_find_line_boundary(QStringView s, qsizetype from) {
    const char16_t* p = s.utf16();
    const qsizetype n = s.size();
    qsizetype i = from;
#if defined(__SSE2__)
    // Eight units at a time: any control character, U+0085, U+2028 or U+2029 is a candidate.
    const __m128i c1f = _mm_set1_epi16(0x1F);
    const __m128i zero = _mm_setzero_si128();
    const __m128i nel = _mm_set1_epi16(0x85);
    const __m128i ls = _mm_set1_epi16(0x2028);
    const __m128i ps = _mm_set1_epi16(0x2029);
    // A block is loaded only when eight whole units remain, so the load never reads past the end.
    while (i + 8 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // The saturating subtraction turns units up to 0x1F into 0 and leaves others above it:
        // 0x0A gives 0, 0x41 gives 0x22.
        const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(v, c1f), zero);
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(low, _mm_cmpeq_epi16(v, nel)),
                         _mm_or_si128(_mm_cmpeq_epi16(v, ls), _mm_cmpeq_epi16(v, ps)));
        // The mask has two bits per unit. A hit in unit 3 sets bits 6 and 7, so the lowest set bit
        // halved gives index 3.
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        while (mask) {
            const qsizetype k = i + __builtin_ctz(mask) / 2;
            if (py_is_line_boundary(p[k]))
                return k;
            mask &= ~(3u << ((k - i) * 2)); // a tab or other control character: keep looking
        }
        i += 8;
    }
#endif
    // Handles the last units, fewer than eight, or the whole text when SSE2 is not available.
    while (i < n && !py_is_line_boundary(p[i]))
        ++i;
    return i;
}

QList<QStringView> py_splitlines(QStringView s) {
    // The views point into the storage of `s`, which must outlive the list.
    QList<QStringView> lines;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype start = i;
        i = py_find_line_boundary(s, i);
        lines.append(s.sliced(start, i - start));
        // Stepping over the boundary puts `i` at `n` when the text ends with one, so the loop
        // stops without an empty last line: "a\r\nb\n" gives "a" and "b", and "\n\n" gives two
        // empty lines.
        if (i < n)
            i += (s[i] == u'\r' && i + 1 < n && s[i + 1] == u'\n') ? 2 : 1;
    }
    return lines;
}

namespace {

// `i` must be inside `s`. An unpaired surrogate is returned as it stands, with a length of one
// unit, so a scan still advances.
char32_t code_point_at(QStringView s, qsizetype i, int* units) {
    const char16_t c = s[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() &&
        QChar::isLowSurrogate(s[i + 1].unicode())) {
        *units = 2;
        return QChar::surrogateToUcs4(c, s[i + 1].unicode());
    }
    *units = 1;
    return c;
}

// Reads the character that ends just before `i`, which must be at least 1; `units` tells how far
// to step back.
char32_t code_point_before(QStringView s, qsizetype i, int* units) {
    const char16_t c = s[i - 1].unicode();
    if (QChar::isLowSurrogate(c) && i >= 2 && QChar::isHighSurrogate(s[i - 2].unicode())) {
        *units = 2;
        return QChar::surrogateToUcs4(s[i - 2].unicode(), c);
    }
    *units = 1;
    return c;
}

bool is_cased(char32_t c) {
    const auto cat = QChar::category(c);
    if (cat == QChar::Letter_Uppercase || cat == QChar::Letter_Lowercase ||
        cat == QChar::Letter_Titlecase)
        return true;
    // Circled letters, Roman numerals and the like have case mappings too; the ordinal
    // indicators and superscript i and n have none.
    return QChar::toLower(c) != c || QChar::toUpper(c) != c || c == 0xAA || c == 0xBA ||
           c == 0x2071 || c == 0x207F;
}

bool is_case_ignorable(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Letter_Modifier:
    case QChar::Symbol_Modifier:
        return true;
    default:
        break;
    }
    // Word-internal punctuation (MidLetter, MidNumLet, Single_Quote).
    switch (c) {
    case 0x27:
    case 0x2E:
    case 0x3A:
    case 0xB7:
    case 0x387:
    case 0x55F:
    case 0x5F4:
    case 0x2018:
    case 0x2019:
    case 0x2024:
    case 0x2027:
    case 0xFE13:
    case 0xFE52:
    case 0xFE55:
    case 0xFF07:
    case 0xFF0E:
    case 0xFF1A:
        return true;
    default:
        return false;
    }
}

// Final_Sigma: a cased letter before (skipping case-ignorables) and none after.
bool sigma_is_final(QStringView s, qsizetype i) {
    // The nearest character that is not case-ignorable decides. That test comes before is_cased
    // because a character such as U+0345 satisfies both and has to be skipped.
    qsizetype j = i;
    bool cased_before = false;
    while (j > 0) {
        int u = 0;
        const char32_t c = code_point_before(s, j, &u);
        j -= u;
        if (!is_case_ignorable(c)) {
            cased_before = is_cased(c);
            break;
        }
    }
    // A sigma standing alone or at the start of a word is therefore not final.
    if (!cased_before)
        return false;
    // A capital sigma is one UTF-16 unit, so the following text starts at i + 1. In "ΑΣ.Β" the
    // point is skipped and the cased letter after it makes the sigma non-final.
    j = i + 1;
    while (j < s.size()) {
        int u = 0;
        const char32_t c = code_point_at(s, j, &u);
        j += u;
        if (!is_case_ignorable(c))
            return !is_cased(c);
    }
    return true;
}

} // namespace

QString py_lower(QStringView s) {
    // Qt applies the full (multi-character) mappings; only the context rule for sigma is ours.
    qsizetype sigma = s.indexOf(QChar(0x3A3));
    if (sigma < 0)
        return s.toString().toLower();
    QString out;
    out.reserve(s.size());
    qsizetype from = 0;
    while (sigma >= 0) {
        // The text between sigmas is lower-cased piece by piece. A sigma is never half of a
        // surrogate pair, so the cuts split no character.
        out += s.sliced(from, sigma - from).toString().toLower();
        // The context is looked up in `s`, not in `out`, whose positions shift when a mapping adds
        // characters.
        out += QChar(sigma_is_final(s, sigma) ? 0x3C2 : 0x3C3);
        from = sigma + 1;
        sigma = s.indexOf(QChar(0x3A3), from);
    }
    out += s.sliced(from).toString().toLower();
    return out;
}

void PyUtf8Decoder::invalid(QString& out) {
    // Resetting the state makes the next byte count as the start of a character. `cp_` can stay,
    // since a lead byte overwrites it.
    need_ = 0;
    lo_ = 0x80;
    hi_ = 0xBF;
    if (errors_ == PyDecodeErrors::Strict)
        failed_ = true;
    else if (errors_ == PyDecodeErrors::Replace)
        out += QChar(QChar::ReplacementCharacter);
}

void PyUtf8Decoder::decode_into(QByteArrayView bytes, bool final, QString& out) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    // `need_`, `cp_` and the range are members, so a sequence cut off at the end of one piece
    // continues with the first byte of the next.
    while (i < n && !failed_) {
        const uchar b = p[i];
        if (need_ == 0) {
            if (b < 0x80) {
                // A run of ASCII is found first and appended in one go.
                qsizetype j = i + 1;
                while (j < n && p[j] < 0x80)
                    ++j;
                out.append(QLatin1StringView(bytes.data() + i, j - i));
                i = j;
                continue;
            }
            ++i;
            // C0 and C1 are left out because they could only start overlong forms of ASCII.
            if (b >= 0xC2 && b <= 0xDF) {
                need_ = 1;
                cp_ = b & 0x1F;
            } else if (b >= 0xE0 && b <= 0xEF) {
                need_ = 2;
                cp_ = b & 0x0F;
                // After E0 a second byte below A0 would be overlong; after ED one above 9F would
                // encode a surrogate.
                lo_ = b == 0xE0 ? 0xA0 : 0x80;
                hi_ = b == 0xED ? 0x9F : 0xBF;
            } else if (b >= 0xF0 && b <= 0xF4) {
                need_ = 3;
                cp_ = b & 0x07;
                // After F0 a second byte below 90 would be overlong; after F4 one above 8F would
                // pass U+10FFFF.
                lo_ = b == 0xF0 ? 0x90 : 0x80;
                hi_ = b == 0xF4 ? 0x8F : 0xBF;
            } else {
                // Reached for a continuation byte without a lead, and for C0, C1 and F5 to FF.
                invalid(out);
            }
            continue;
        }
        if (b < lo_ || b > hi_) {
            // The sequence so far is one invalid subpart; this byte starts afresh.
            invalid(out);
            // `i` has not moved, so the byte is read again as a start: E2 82 41 gives U+FFFD and
            // then "A" in Replace mode.
            continue;
        }
        ++i;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        cp_ = (cp_ << 6) | (b & 0x3F);
        // Only the first continuation byte has a narrowed range.
        lo_ = 0x80;
        hi_ = 0xBF;
        if (--need_ == 0) {
            if (cp_ < 0x10000) {
                out += QChar(static_cast<char16_t>(cp_));
            } else {
                out += QChar(QChar::highSurrogate(cp_));
                out += QChar(QChar::lowSurrogate(cp_));
            }
        }
    }
    if (final && need_ > 0 && !failed_)
        invalid(out);
}

QString PyUtf8Decoder::decode(QByteArrayView bytes, bool final) {
    QString out;
    if (failed_)
        return out;
    // A byte yields at most one unit; the extra one covers a sequence left open by the previous
    // call.
    out.reserve(bytes.size() + 1);
    decode_into(bytes, final, out);
    // Text decoded earlier in this call is dropped on a strict error, but what previous calls
    // returned is already with the caller.
    if (failed_)
        return {};
    return out;
}

namespace {

// Qt's own decoder, much faster; it keeps a leading byte-order mark as U+FEFF. Valid UTF-8
// decodes the same everywhere, so only text it finds invalid needs the exact decoder.
std::optional<QString> decode_valid_utf8(QByteArrayView bytes) {
    // Stateless makes an incomplete sequence at the end an error instead of holding it for a later
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    // The conversion to QString does the decoding, so hasError() means something only after this
    // line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // Empty input gives an empty string that is not null.
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

} // namespace

std::optional<QString> py_decode_utf8_strict(QByteArrayView bytes) {
    if (auto text = decode_valid_utf8(bytes))
        return text;
    // Text that Qt refused is judged again here, and this decoder has the last word.
    PyUtf8Decoder d(PyDecodeErrors::Strict);
    QString text = d.decode(bytes, true);
    if (d.has_error())
        return std::nullopt;
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

QString py_decode_utf8(QByteArrayView bytes, PyDecodeErrors errors) {
    if (auto text = decode_valid_utf8(bytes))
        return *std::move(text);
    // `errors` matters only for text that failed the fast path. With Strict, invalid bytes give an
    // empty string and no separate sign of failure.
    PyUtf8Decoder d(errors);
    return d.decode(bytes, true);
}

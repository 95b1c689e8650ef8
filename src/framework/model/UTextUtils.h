#pragma once

// Text utilities of the documents: trimming, one-line identity strings of
// addresses, persons and organisations, the e-mail check, Hungarian number
// words, Base64 and packed texts, the SHA-1 of a text, a text-list lookup and the
// UTC time stamp.

#include "platform/xml/Dom.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Only characters up to U+0020 go, at both ends. QString::trimmed
// would also take U+00A0, the Hungarian thousands separator.
QString TrimSpacesAndControls(const QString &Text);

// Letter numeral in base 26 with the digits a to z: 0 is "a", 26 is "ba"; a
// negative number gets a leading "-".
QString IntToLetters(int N);
// Item letters of a list in bijective base 26: 1 is "a", 26 "z", 27 "aa",
// 28 "ab"; 0 or less gives an empty text.
QString IntToItemLetters(int N);

// Identity strings. None of them changes the document; each gives an empty text
// when reading fails (a structured element where a text was expected).
QString FormatAddress(const QString &Ország, const QString &Irsz, const QString &Hely, const QString &Ajtó,
                      const QString &Szint, const QString &Lépcsőház, const QString &Épület, const QString &Hsz,
                      const QString &Jelleg, const QString &Terület, const QString &Ker);
// A structured address element ("TagoltCím"); a missing child counts as empty.
QString AddressToText(const vk::xml::Node &Node);
// A natural-person element.
QString PersonDescription(const vk::xml::Node &Node);
// An organisation element (its "CégAzonosító" child holds the data; without it
// the description is empty).
QString FirmDescription(const vk::xml::Node &Node);

// Syntax check of an e-mail address: a local part of ASCII letters, digits and
// ! # $ % & * + - . / = ? ^ _ ` { | } ~, one at sign, a domain of ASCII letters,
// digits, "-" and "." that has a dot, neither starts nor ends with one, and
// whose first dot stands before its last two characters ("x.hu", "x.y.z"); no
// ".." anywhere.
bool IsValidEmailAddress(const QString &Text);

// Hungarian words of a positive number ("kettőmillió-egyezer-egy"); empty for 0
// and negative values. Every 64-bit value has its words: above the thousands of
// billions ("billiárd") come the trillions ("trillió").
QString NumberToWords(qint64 Value);
// A forint amount in words ("egyszázötvenezer forint"); empty when not positive.
QString AmountToWords(qint64 Value);

// Standard Base64 of the text's UTF-8 bytes (UTF8 true) or Windows-1250 bytes,
// and back. Decoding raises EInvalidBase64 on a character outside the alphabet.
QString Base64EncodeText(const QString &Text, bool UTF8);
QString Base64DecodeText(const QString &Text, bool UTF8);
// The text's Windows-1250 bytes, zlib-compressed at level 9, in Base64; and back
// (any failure unpacks to an empty text). Packed texts are file-history comments
// that any file may carry: one that would unpack past MaxUnpackedTextSize
// counts as a failure, so a hostile comment never costs more than that.
inline constexpr qsizetype MaxUnpackedTextSize = 16 * 1024 * 1024;
QString PackText(const QString &Text);
QString UnpackText(const QString &Text);
// SHA-1 of the text's UTF-16 little-endian code units, 40 upper-case hex digits.
QString SHA1Hex(const QString &Text);
// Index of the last element equal to Text (exact comparison), -1 when none.
int IndexOfText(const QString &Text, const QStringList &Texts);
// Declares UTF-8 as the document's encoding (done on every new document).
void SetUTF8Encoding(vk::xml::Document &XMLDocument);

// The time stamp of saved founding documents, "2025-03-01T09:05:07Z": the current
// UTC time, or the given moment. The separators are fixed, whatever the locale.
QString UTCTimestamp();
QString UTCTimestampOf(const QDateTime &Moment);

#pragma once

// How the learning tools write, for every text of theirs (the record's lines and CSV cells, the
// prediction mode's questions, feedback and score, the 予想 window's words, the words beside the
// table):
// - Japanese sentences take full-width punctuation: 「」 around a letter or key, （） around a
//   remark, 、 and 。; a range is written with 〜 (U+301C): 「1〜26」.
// - Digits are half-width, and so is whatever belongs to a number: a sign, a formula's
//   operators and parentheses ("(71 + 13)", "÷"), a code in hexadecimal ("(0x82A0)"), and a
//   line's label before its content ("1回目: ", "予想: ").
// - A blank stands between a number and the Japanese around it: 「範囲 1〜26 の中央 13」.
// - A letter or key the reader could not see, or that would break or turn the line around, is
//   written as its code point: 「U+202E」. Right-to-left letters in brackets are isolated, so
//   that the line reads left to right around them.
// - Counts of data and of probes that reach the thousands, in the データの大きさ tab's
//   sentences, table and questions, are grouped in threes by commas: 「1,000 個」, 「1,048,576」.
//   Addresses, the probes of the 26 letters and files for spreadsheets keep plain digits.
// The prompts whose texts are specified keep them exactly; the pieces below build the rest.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::text_style {

// Text as a line can show it: well-formed characters as they are; a character one cannot see
// (a control or format character, a line separator, a blank with nothing else to see beside
// it) as its code point ("U+200B"); a
// byte of malformed UTF-8 as its value ("\xFF"). No direction mark, embedding, override or
// isolate is left to act on the line.
std::string Shown(std::string_view text);

// The one way every tool writes a key (or a letter, which may be the key the sentinel holds):
// as Shown writes it, between `open` and `close`; nothing at all as （空）, without them.
// Right-to-left letters are wrapped in a first-strong isolate inside the brackets, so that they
// turn round nothing outside them. Corner brackets in sentences (「C」), double quotes in the
// procedure's notation ("C"), none in a CSV cell (C).
std::string Quoted(std::string_view text, std::string_view open = "「",
                   std::string_view close = "」");

// The key's first character in corner brackets, the character whose code the hash search takes.
std::string QuotedFirstCharacter(std::string_view key);

// Upper-case hexadecimal, at least `digits` digits.
std::string Hex(unsigned value, int digits);

// A whole number grouped in threes: 「1,048,576」, 「-1,000」.
std::string Grouped(std::int64_t number);
// A number to one decimal place, its whole part grouped: 「500,000.5」, 「9.0」.
std::string Grouped(double number);

}  // namespace quorvane::text_style

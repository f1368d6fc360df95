// Every hexagram of the book is one object, defined in its own file.
#pragma once

#include "texts/HexagramEntry.h"

namespace modIching::book {

// Each name is declared extern const here. The matching definition in its own file includes this
// header first, and so gets external linkage. Without this earlier extern, a const at namespace
// scope would be internal to the file that defines it, and Book.cpp could not link to it.
extern const HexagramEntry kHexagram01;
extern const HexagramEntry kHexagram02;
extern const HexagramEntry kHexagram03;
extern const HexagramEntry kHexagram04;
extern const HexagramEntry kHexagram05;
extern const HexagramEntry kHexagram06;
extern const HexagramEntry kHexagram07;
extern const HexagramEntry kHexagram08;
extern const HexagramEntry kHexagram09;
extern const HexagramEntry kHexagram10;
extern const HexagramEntry kHexagram11;
extern const HexagramEntry kHexagram12;
extern const HexagramEntry kHexagram13;
extern const HexagramEntry kHexagram14;
extern const HexagramEntry kHexagram15;
// kHexagram16 is the last name whose address Book.cpp puts in its lookup table. The slots for 17
// through 64 hold nullptr there.
extern const HexagramEntry kHexagram16;
// Adding a definition for one of these names does not by itself make it reachable through
// writtenHexagram. Its nullptr slot in Book.cpp must also be replaced with its address, at index
// number - 1.
extern const HexagramEntry kHexagram17;
extern const HexagramEntry kHexagram18;
extern const HexagramEntry kHexagram19;
extern const HexagramEntry kHexagram20;
extern const HexagramEntry kHexagram21;
extern const HexagramEntry kHexagram22;
extern const HexagramEntry kHexagram23;
extern const HexagramEntry kHexagram24;
extern const HexagramEntry kHexagram25;
extern const HexagramEntry kHexagram26;
extern const HexagramEntry kHexagram27;
extern const HexagramEntry kHexagram28;
extern const HexagramEntry kHexagram29;
extern const HexagramEntry kHexagram30;
extern const HexagramEntry kHexagram31;
extern const HexagramEntry kHexagram32;
extern const HexagramEntry kHexagram33;
extern const HexagramEntry kHexagram34;
extern const HexagramEntry kHexagram35;
extern const HexagramEntry kHexagram36;
extern const HexagramEntry kHexagram37;
extern const HexagramEntry kHexagram38;
extern const HexagramEntry kHexagram39;
extern const HexagramEntry kHexagram40;
extern const HexagramEntry kHexagram41;
extern const HexagramEntry kHexagram42;
extern const HexagramEntry kHexagram43;
extern const HexagramEntry kHexagram44;
extern const HexagramEntry kHexagram45;
extern const HexagramEntry kHexagram46;
extern const HexagramEntry kHexagram47;
extern const HexagramEntry kHexagram48;
extern const HexagramEntry kHexagram49;
extern const HexagramEntry kHexagram50;
extern const HexagramEntry kHexagram51;
extern const HexagramEntry kHexagram52;
extern const HexagramEntry kHexagram53;
extern const HexagramEntry kHexagram54;
extern const HexagramEntry kHexagram55;
extern const HexagramEntry kHexagram56;
extern const HexagramEntry kHexagram57;
extern const HexagramEntry kHexagram58;
extern const HexagramEntry kHexagram59;
extern const HexagramEntry kHexagram60;
extern const HexagramEntry kHexagram61;
extern const HexagramEntry kHexagram62;
extern const HexagramEntry kHexagram63;
// The names run 01 to 64 with two digits. In kHexagram01 through kHexagram06, those two digits
// equal the entry's .number field.
extern const HexagramEntry kHexagram64;

} // namespace modIching::book

// 12. Standstill (Stagnation): TO BE WRITTEN.
#include "texts/book/Book.h"

namespace modIching::book {

const HexagramEntry kHexagram12 = {
    .number = 12,
    .name = "Standstill (Stagnation)",
    .judgement = "",
    .image =
        {
            .lines = {"", ""},
            .paragraph = "",
        },
    .line =
        {
            {.lines = {""}, .paragraphs = {""}},
            {.lines = {""}, .paragraphs = {""}},
            {.lines = {""}, .paragraphs = {""}},
            {.lines = {""}, .paragraphs = {""}},
            {.lines = {""}, .paragraphs = {""}},
            {.lines = {""}, .paragraphs = {""}},
        },
};

} // namespace modIching::book

// 9. The Taming Power of the Small: TO BE WRITTEN.
#include "texts/book/Book.h"

namespace modIching::book {

const HexagramEntry kHexagram09 = {
    .number = 9,
    .name = "The Taming Power of the Small",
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

// 13. Fellowship with Men: TO BE WRITTEN.
#include "texts/book/Book.h"

namespace modIching::book {

const HexagramEntry kHexagram13 = {
    .number = 13,
    .name = "Fellowship with Men",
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

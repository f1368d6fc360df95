// 5. Waiting (Nourishment): TO BE WRITTEN.
#include "texts/book/Book.h"

namespace modIching::book {

const HexagramEntry kHexagram05 = {
    .number = 5,
    .name = "Waiting (Nourishment)",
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

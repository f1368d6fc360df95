// 10. Treading (Conduct): TO BE WRITTEN.
#include "texts/book/Book.h"

namespace modIching::book {

const HexagramEntry kHexagram10 = {
    .number = 10,
    .name = "Treading (Conduct)",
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

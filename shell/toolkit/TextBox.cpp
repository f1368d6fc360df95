/*
 * Shows read-only, multi-line text in a QPlainTextEdit styled from TextBoxStyle. setText keeps the
 * exact string for text() to return, while the widget gets a copy whose CR LF pairs are turned
 * into single line feeds.
 */
#include "shell/toolkit/TextBox.h"

#include <QPlainTextEdit>

namespace toolkit {

namespace {

// Builds the widget before Control's constructor runs, so the font, the palette and the always-on
// vertical scrollbar are in place when Control receives it.
QPlainTextEdit* makeEdit(QWidget* parent, const TextBoxStyle& style) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setReadOnly(true);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setFont(style.font);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, style.backColor);
    palette.setColor(QPalette::Text, style.foreColor);
    edit->setPalette(palette);
    return edit;
}

} // namespace

// parent is dereferenced for its surface, so it must not be null.
TextBox::TextBox(Container* parent, const QString& name, Geometry geometry, TextBoxStyle style)
    : Control(makeEdit(parent->surface(), style), parent, name, geometry) {}

void TextBox::setText(const QString& text) {
    // The untouched string is kept, so text() returns the CR LF breaks exactly as they were set.
    text_ = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    static_cast<QPlainTextEdit*>(widget())->setPlainText(shown);
}

} // namespace toolkit

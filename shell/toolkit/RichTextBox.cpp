/*
 * Wraps a read-only QTextEdit used only for display. Text goes in and out with CR LF breaks while
 * the document holds bare LF. A private cursor marks where setSelText writes: setText replaces the
 * document and puts the cursor at its start, and each setSelText inserts there with the current
 * bold and colour, leaving the cursor after the insertion so successive calls build the text in
 * order. Mouse events are watched on the viewport, and every text change raises Change through the
 * guard.
 */
#include "shell/toolkit/RichTextBox.h"

#include "shell/toolkit/Guard.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace toolkit {

namespace {

// Shows the reading and nothing more: no selection, no caret, no context
// menu, no dragging text in or out.
QTextEdit* makeEdit(QWidget* parent, const QFont& font) {
    auto* edit = new QTextEdit(parent);
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::NoTextInteraction);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    edit->setUndoRedoEnabled(false);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setFont(font);
    edit->document()->setDefaultFont(font);
    edit->document()->setDocumentMargin(8);
    edit->viewport()->setCursor(Qt::ArrowCursor);
    return edit;
}

QTextEdit* edit(QWidget* w) {
    return static_cast<QTextEdit*>(w);
}

} // namespace

RichTextBox::RichTextBox(Container* parent, const QString& name, Geometry geometry,
                         const QFont& font)
    : Control(makeEdit(parent->surface(), font), parent, name, geometry) {
    QTextEdit* e = edit(widget());
    // A QTextEdit receives mouse events on its viewport, not on itself.
    watchMouseOn(e->viewport());
    caret_ = QTextCursor(e->document());
    connect(e, &QTextEdit::textChanged, this, [this] { guarded("Change", onChange); });
}

QString RichTextBox::text() const {
    QString plain = edit(widget())->document()->toPlainText();
    // Example: "a\nb" comes back as "a\r\nb".
    return plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void RichTextBox::setText(const QString& text) {
    QTextEdit* e = edit(widget());
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Also raises textChanged, so setting text fires Change.
    e->setPlainText(shown);
    // The old cursor belonged to the replaced content; a fresh one starts over at the top.
    caret_ = QTextCursor(e->document());
    caret_.movePosition(QTextCursor::Start);
    QTextCharFormat plain;
    caret_.setCharFormat(plain);
}

void RichTextBox::setSelText(const QString& text) {
    QTextCharFormat format;
    format.setFontWeight(bold_ ? QFont::Bold : QFont::Normal);
    format.setForeground(color_);
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The cursor moves past the inserted text, so the next call appends after it.
    caret_.insertText(shown, format);
}

const QTextDocument* RichTextBox::document() const {
    return edit(widget())->document();
}

void RichTextBox::setBackColor(const QColor& colour) {
    QPalette palette = widget()->palette();
    // Base is the palette role the text edit fills its viewport with.
    palette.setColor(QPalette::Base, colour);
    widget()->setPalette(palette);
}

} // namespace toolkit

// A rich text box written run by run: set the bold state and colour, then
// insert text at the caret. Its Text reads back with CR LF between lines.
#pragma once

#include "shell/toolkit/Control.h"

#include <QColor>
#include <QFont>
#include <QTextCursor>

class QTextDocument;

namespace toolkit {

class RichTextBox : public Control {
    Q_OBJECT
public:
    RichTextBox(Container* parent, const QString& name, Geometry geometry, const QFont& font);

    QString text() const;
    // Replaces the whole content and its formatting; the caret goes to the start.
    void setText(const QString& text);
    bool selBold() const { return bold_; }
    void setSelBold(bool on) { bold_ = on; }
    QColor selColor() const { return color_; }
    void setSelColor(const QColor& color) { color_ = color; }
    // Inserts at the caret in the bold state and colour set before.
    void setSelText(const QString& text);

    const QTextDocument* document() const;
    void setBackColor(const QColor& colour);

    // Comes on every change of the content, the program's own writes too.
    std::function<void()> onChange;

private:
    QTextCursor caret_;
    bool bold_ = false;
    QColor color_ = Qt::black;
};

} // namespace toolkit

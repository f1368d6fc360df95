// A multi-line, read-only text box; its Text reads back exactly as it was set.
#pragma once

#include "shell/toolkit/Control.h"

#include <QColor>
#include <QFont>

namespace toolkit {

struct TextBoxStyle {
    QFont font;
    QColor foreColor = Qt::black;
    QColor backColor = Qt::white;
};

class TextBox : public Control {
    Q_OBJECT
public:
    TextBox(Container* parent, const QString& name, Geometry geometry, TextBoxStyle style = {});

    QString text() const { return text_; }
    void setText(const QString& text);

private:
    QString text_;
};

} // namespace toolkit

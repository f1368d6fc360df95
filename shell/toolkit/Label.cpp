#include "shell/toolkit/Label.h"

#include "shell/toolkit/Twips.h"

#include <QLabel>

namespace toolkit {

namespace {

QLabel* makeLabel(QWidget* parent, const LabelStyle& style) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(style.alignment);
    label->setWordWrap(style.wordWrap);
    label->setFont(style.font);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setFocusPolicy(Qt::NoFocus);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.foreColor);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, style.foreColor);
    label->setPalette(palette);
    return label;
}

// Captions use CR LF between lines; the widget wants bare line feeds.
QString forDisplay(QString text) { return text.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

} // namespace

Label::Label(Container* parent, const QString& name, Geometry geometry, LabelStyle style)
    : Control(makeLabel(parent->surface(), style), parent, name, geometry), style_(style) {
    setCaption(style.caption);
}

void Label::setCaption(const QString& text) {
    caption_ = text;
    static_cast<QLabel*>(widget())->setText(forDisplay(text));
    fit();
}

QFont Label::font() const { return widget()->font(); }

void Label::fit() {
    if (!style_.autoSize) {
        return;
    }
    auto* label = static_cast<QLabel*>(widget());
    const int w = toPixels(width());
    const int h = style_.wordWrap ? label->heightForWidth(w) : label->sizeHint().height();
    if (toTwips(h) > height()) {
        setHeight(toTwips(h));
    }
}

} // namespace toolkit

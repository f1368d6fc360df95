/*
 * Builds each label as a plain-text QLabel with a translucent background, styled from its
 * LabelStyle. The Label keeps the caption as given, while the widget shows a display form with LF
 * breaks and, for centred wrapping labels, padding turned into breaks. An installed CaptionPainter
 * may take over painting; the widget reaches the painter and caption through pointers into the
 * Label. With autoSize, each new caption can make the label taller but never shorter.
 */
#include "shell/toolkit/Label.h"

#include "shell/toolkit/Twips.h"

#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

namespace toolkit {

namespace {

class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Point into the owning Label's members and are set by its constructor; while null, painting
    // falls back to QLabel.
    CaptionPainter* painter = nullptr;
    const QString* caption = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override {
        // The painter must be set and hold a callable; returning false still paints the stock
        // label.
        if (painter && *painter && caption) {
            QPainter p(this);
            if ((*painter)(p, rect(), *caption)) {
                return;
            }
        }
        QLabel::paintEvent(event);
    }
};

QLabel* makeLabel(QWidget* parent, const LabelStyle& style) {
    auto* label = new CaptionLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(style.alignment);
    label->setWordWrap(style.wordWrap);
    label->setFont(style.font);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setFocusPolicy(Qt::NoFocus);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.foreColor);
    // Setting the disabled colour too keeps a disabled label from greying its text.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, style.foreColor);
    label->setPalette(palette);
    return label;
}

// Captions use CR LF between lines; the widget wants bare line feeds. In a
// centred, wrapping label a run of blanks stands for a break between lines
// (the caption pads its lines out with blanks), so each line centres cleanly.
QString forDisplay(QString text, const LabelStyle& style) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (style.wordWrap && (style.alignment & Qt::AlignHCenter)) {
        static const QRegularExpression padding(QStringLiteral(" {2,}"));
        text.replace(padding, QStringLiteral("\n"));
        // Example: "  A    B  " becomes "\nA\nB\n", then "A\nB" after trimming.
        text = text.trimmed();
    }
    return text;
}

} // namespace

Label::Label(Container* parent, const QString& name, Geometry geometry, LabelStyle style)
    : Control(makeLabel(parent->surface(), style), parent, name, geometry), style_(style) {
    // Sound because makeLabel always creates a CaptionLabel.
    auto* label = static_cast<CaptionLabel*>(widget());
    label->painter = &captionPainter_;
    label->caption = &caption_;
    // Runs after the pointers are set, so the first caption is shown and fitted like any later
    // one.
    setCaption(style.caption);
}

void Label::setCaptionPainter(CaptionPainter painter) {
    captionPainter_ = std::move(painter);
    widget()->update();
}

void Label::setCaption(const QString& text) {
    caption_ = text;
    static_cast<QLabel*>(widget())->setText(forDisplay(text, style_));
    fit();
}

QFont Label::font() const {
    return widget()->font();
}

void Label::fit() {
    if (!style_.autoSize) {
        return;
    }
    auto* label = static_cast<QLabel*>(widget());
    const int w = toPixels(width());
    // A wrapping label needs the height for its current width; a single-line one uses its size
    // hint.
    const int h = style_.wordWrap ? label->heightForWidth(w) : label->sizeHint().height();
    // Only grows: a shorter caption leaves the height as it was.
    if (toTwips(h) > height()) {
        setHeight(toTwips(h));
    }
}

} // namespace toolkit

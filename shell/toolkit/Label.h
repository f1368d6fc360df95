// A label: a caption drawn over its container, which shows through.
#pragma once

#include "shell/toolkit/Control.h"

#include <QColor>
#include <QFont>

#include <functional>

class QPainter;

namespace toolkit {

struct LabelStyle {
    QFont font;
    QColor foreColor = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool autoSize = false; // grow downwards to fit the caption
    QString caption;
};

// Draws a caption in its own way; returns false to leave it to the label.
using CaptionPainter = std::function<bool(QPainter&, const QRect&, const QString& caption)>;

class Label : public Control {
    Q_OBJECT
public:
    Label(Container* parent, const QString& name, Geometry geometry, LabelStyle style = {});

    QString caption() const { return caption_; }
    void setCaption(const QString& text);
    QFont font() const;
    QColor foreColor() const { return style_.foreColor; }
    void setCaptionPainter(CaptionPainter painter);

private:
    void fit();
    QString caption_;
    LabelStyle style_;
    CaptionPainter captionPainter_;
};

} // namespace toolkit

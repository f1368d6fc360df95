// A picture box: shows a picture and a ground colour, may hold other controls.
#pragma once

#include "shell/toolkit/Control.h"
#include "shell/toolkit/ImageList.h"

#include <QColor>

namespace toolkit {

enum class Border { None, Sunken };

struct PictureBoxStyle {
    Border border = Border::Sunken;
    QColor backColor;      // invalid: transparent, the container shows through
    bool autoSize = false; // take the picture's size
};

class PictureBox : public Control, public Container {
    Q_OBJECT
public:
    PictureBox(Container* parent, const QString& name, Geometry geometry,
               PictureBoxStyle style = {});

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

    QColor backColor() const { return style_.backColor; }
    Border border() const { return style_.border; }
    bool autoSize() const { return style_.autoSize; }

    // Children live on an inner surface inside the border, which clips them.
    QWidget* surface() const override { return client_; }
    int borderWidth() const;

    static constexpr int BorderPixels = 1;

private:
    void geometryChanged() override;
    class Surface;
    QWidget* client_ = nullptr;
    Picture picture_;
    PictureBoxStyle style_;
};

} // namespace toolkit

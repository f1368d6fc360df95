// A command button; "&" in the caption makes the next letter its Alt key.
#pragma once

#include "shell/toolkit/Control.h"

#include <QFont>

namespace toolkit {

class CommandButton : public Control {
    Q_OBJECT
public:
    CommandButton(Container* parent, const QString& name, Geometry geometry, const QString& caption,
                  const QFont& font);

    QString caption() const { return caption_; }
    // Runs the Click handler, as a press of the button would.
    void click();

private:
    QString caption_;
};

} // namespace toolkit

/*
 * Swaps a button between its normal and hover faces: outside its bounds the capture is released
 * and a hover face reverts, inside the capture is taken once and a normal face gets its hover
 * twin.
 */
#include "shell/ImageButtons.h"

#include "shell/toolkit/Capture.h"
#include "shell/toolkit/ImageList.h"
#include "shell/toolkit/PictureBox.h"

void hoverRule(toolkit::PictureBox& button, const toolkit::ImageList& images,
               const QStringList& faces, double x, double y) {
    const QString shown = button.picture().key;
    if (pointerOutside(x, y, button.width(), button.height())) {
        toolkit::ReleaseCapture();
        for (const QString& face : faces) {
            if (shown == face + HoverSuffix) {
                button.setPicture(images.byKey(face));
            }
        }
        return;
    }
    if (toolkit::GetCapture() == button.hWnd()) {
        return;
    }
    toolkit::SetCapture(button.hWnd());
    if (faces.contains(shown)) {
        button.setPicture(images.byKey(shown + HoverSuffix));
    }
}

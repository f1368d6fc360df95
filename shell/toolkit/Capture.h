// The mouse capture, kept inside the program rather than as a pointer grab:
// while a control holds it, every mouse move in the program reaches that
// control, and the pointer leaving the window, or a menu or a dialog opening,
// reaches it as a move outside. A holder that is hidden or disabled loses
// the capture without being told.
#pragma once

#include <QtGlobal>

namespace toolkit {

void SetCapture(quintptr hWnd);
void ReleaseCapture();
// The holder's handle, 0 when none.
quintptr GetCapture();

} // namespace toolkit

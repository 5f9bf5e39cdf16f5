// A group box. Fusion draws its frame from a picture that it decodes on
// first use, the only picture in the window's first frame and a few per cent
// of the time the program takes to show it; here the frame is drawn as the
// same faint rounded line and tint, and the style draws the rest.
#pragma once

#include <QGroupBox>

namespace qtws {

class GroupFrame final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qtws

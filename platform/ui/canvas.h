// The screen canvas: a picture box that is a drawing surface. It keeps the
// persistent image and the transient overlay across repaints and resizes;
// a resize keeps what was drawn in place and gives the new area the back
// colour. Its children (tick boxes, buttons, frames) lie over the drawing.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/draw/image_surface.h"

namespace platform {

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent);
    ~Canvas() override;

    // The surface to draw on, in twips of this widget.
    draw::Surface& surface() { return *surface_; }
    draw::ImageSurface& imageSurface() { return *surface_; }

    // The back colour, which clear() fills with; setting it clears the
    // persistent image as a picture box's does.
    void setBackColor(draw::ColorValue color);
    draw::ColorValue backColor() const { return surface_->backColor(); }

    // The outer size in twips, as the control reports it.
    int widthTwips() const;
    int heightTwips() const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<draw::ImageSurface> surface_;
};

}  // namespace platform

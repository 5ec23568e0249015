// The screen canvas: a picture box that is a drawing surface. It keeps the
// persistent image and the transient overlay across repaints and resizes;
// a resize keeps what was drawn in place and gives the new area the back
// colour. Its children (tick boxes, buttons, frames) lie over the drawing.
// When its window comes onto a screen of another density, the images are
// made anew at that density and the canvas says so (ResolutionChange): what
// was drawn is only enlarged until its owner draws it again.
#pragma once

#include <QPointer>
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

    // Device pixels per pixel of the screen the canvas is on: the images
    // are made at the screen's density, so that nothing drawn is enlarged.
    double deviceRatio() const { return ratio_; }

    // The outer size in twips, as the control reports it.
    int widthTwips() const;
    int heightTwips() const;

signals:
    void Click();
    // The images were made anew at another density: the owner draws its
    // picture again.
    void ResolutionChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Makes the images fit the size and the screen's density.
    void fitImages();
    // Says ResolutionChange once the images have another density than the
    // owner last heard of.
    void announceResolution();
    // Follows the screen of the window the canvas is in.
    void watchWindow();
    void screenChanged();
    // Asks for a paint of the whole canvas unless one is already due.
    void scheduleRepaint();

    std::unique_ptr<draw::ImageSurface> surface_;
    double ratio_ = 1.0;
    double announcedRatio_ = 1.0;
    bool repaintPending_ = false;
    QPointer<QWindow> watched_;
};

}  // namespace platform

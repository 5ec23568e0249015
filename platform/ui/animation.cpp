// The animation clip control: frames of a clip shown one after another on a
// timer of the program's clock, at the clip's own rate.
#include "platform/ui/animation.h"

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <cstring>

namespace platform {

// Holds a parsed AVI clip in memory and shows its frames as the label's pixmap. open() loads the
// clip; play() fixes the range, shows its first frame at once and starts the timer, whose ticks
// run step() until the range ends or stop() is called. The frame indexes current_, from_ and to_
// carry the position from tick to tick.
AnimationControl::AnimationControl(Clock& clock, QWidget* parent)
    : QLabel(parent), clock_(clock), timer_(clock_.createTimer()) {
    setAlignment(Qt::AlignCenter);
    timer_->onTimer = [this] { step(); };
}

AnimationControl::~AnimationControl() = default;

bool AnimationControl::open(const QString& path) {
    closeClip();
    // The path is kept even if reading fails, so fileName() can name a file while hasClip() is
    // false.
    path_ = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    clip_ = ParseAvi(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return clip_.has_value();
}

void AnimationControl::closeClip() {
    stop();
    clip_.reset();
    path_.clear();
    current_ = -1;
    clear();
}

bool AnimationControl::hasClip() const {
    return clip_.has_value();
}

int AnimationControl::frameCount() const {
    return clip_ ? int(clip_->frames.size()) : 0;
}

void AnimationControl::play(int repeat, int from, int to) {
    if (!clip_) return;
    const int last = frameCount() - 1;
    from = from < 0 ? 0 : std::min(from, last);
    to = to < 0 ? last : std::min(to, last);
    // A reversed range returns before stop(), so a playback already running goes on.
    if (from > to) return;
    stop();
    from_ = from;
    to_ = to;
    repeat_ = repeat < 0;
    showFrame(from_);
    // A single frame just stands still: the timer stays off and isPlaying() is false, even with
    // repeat.
    if (to_ > from_) {
        // Rounds to whole milliseconds, at least 1: 66667 microseconds become 67 ms.
        timer_->setInterval(std::max(1, (clip_->microsecondsPerFrame + 500) / 1000));
        timer_->setEnabled(true);
    }
}

void AnimationControl::stop() {
    timer_->setEnabled(false);
}

bool AnimationControl::isPlaying() const {
    return timer_->isEnabled();
}

void AnimationControl::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}

void AnimationControl::showFrame(int index) {
    const auto& frame = clip_->frames[std::size_t(index)];
    QImage image(clip_->width, clip_->height, QImage::Format_RGB32);
    for (int y = 0; y < clip_->height; ++y) {
        std::memcpy(image.scanLine(y), frame.data() + std::size_t(y) * std::size_t(clip_->width),
                    std::size_t(clip_->width) * sizeof(std::uint32_t));
    }
    setPixmap(QPixmap::fromImage(image));
    current_ = index;
}

void AnimationControl::step() {
    if (!clip_) {
        stop();
        return;
    }
    int next = current_ + 1;
    if (next > to_) {
        if (!repeat_) {
            stop();
            return;
        }
        next = from_;
    }
    showFrame(next);
    // A single run ends with the tick that shows its last frame, not one tick later.
    if (!repeat_ && next == to_) stop();
}

}  // namespace platform

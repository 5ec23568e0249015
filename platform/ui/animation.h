// The animation clip control: opens a silent uncompressed AVI clip and plays
// all frames repeatedly or a range of frames once. A clip that cannot be
// opened leaves the control empty, with no message.
#pragma once

#include <memory>
#include <optional>

#include <QLabel>

#include "platform/core/avi.h"
#include "platform/core/clock.h"

namespace platform {

class AnimationControl : public QLabel {
    Q_OBJECT
public:
    AnimationControl(Clock& clock, QWidget* parent);
    ~AnimationControl() override;

    // Returns false (and leaves the control empty) when the clip cannot be read.
    bool open(const QString& path);
    void closeClip();
    bool hasClip() const;
    int frameCount() const;
    // repeat < 0: over and over; otherwise once. from/to < 0: all frames.
    void play(int repeat = -1, int from = -1, int to = -1);
    void stop();
    bool isPlaying() const;
    // The frame now shown, -1 when none.
    int currentFrame() const { return current_; }
    const QString& fileName() const { return path_; }

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showFrame(int index);
    void step();

    Clock& clock_;
    std::unique_ptr<IntervalTimer> timer_;
    std::optional<AviClip> clip_;
    QString path_;
    int current_ = -1;
    int from_ = 0;
    int to_ = 0;
    bool repeat_ = false;
};

}  // namespace platform

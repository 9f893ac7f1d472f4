#pragma once
// A presenter with no screen: tests script its input and read what it was asked to show.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <string>

#include "presenter.h"

namespace vx {

class HeadlessPresenter final : public Presenter {
public:
    void present(const Surface&, const Region& damage) override {
        ++presents_;
        lastDamage_ = damage;
    }
    bool nextEvent(InputEvent& event, int) override {
        // A test may look at the screen and script more input each time the queue runs dry.
        if (script_.empty() && onIdle) onIdle(*this);
        if (script_.empty()) {
            if (!endNote.empty()) std::fprintf(stderr, "vexolan: %s\n", endNote.c_str());
            endNote.clear();
            return false;
        }
        event = script_.front();
        script_.pop_front();
        return true;
    }
    void setTitle(std::string_view title) override { title_ = title; }
    void alarm(int frequencyHz, int durationMs) override {
        ++alarms_;
        lastAlarmHz_ = frequencyHz;
        lastAlarmMs_ = durationMs;
    }
    // A clipboard of its own, which tests fill and read as the host's.
    std::size_t clipboardText(char* utf8, std::size_t size) override {
        std::memcpy(utf8, clipboard.data(), std::min(size, clipboard.size()));
        return clipboard.size();
    }
    void setClipboardText(std::string_view utf8) override { clipboard = utf8; }

    std::function<void(HeadlessPresenter&)> onIdle;
    std::string clipboard;
    // Said once on stderr when the input has run out, for a session that nothing scripts.
    std::string endNote;

    void push(const InputEvent& event) { script_.push_back(event); }
    bool scriptEmpty() const { return script_.empty(); }
    int presents() const { return presents_; }
    const Region& lastDamage() const { return lastDamage_; }
    const std::string& title() const { return title_; }
    int alarms() const { return alarms_; }
    int lastAlarmHz() const { return lastAlarmHz_; }
    int lastAlarmMs() const { return lastAlarmMs_; }

private:
    std::deque<InputEvent> script_;
    Region lastDamage_;
    std::string title_;
    int presents_ = 0;
    int alarms_ = 0;
    int lastAlarmHz_ = 0;
    int lastAlarmMs_ = 0;
};

}  // namespace vx

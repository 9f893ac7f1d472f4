#pragma once
// Shows the raster screen in the page's canvas and brings the page's input back.
#include "presenter.h"

namespace vx {

class WebPresenter final : public Presenter {
public:
    void present(const Surface& surface, const Region& damage) override;
    bool nextEvent(InputEvent& event, int timeoutMs) override;
    void setTitle(std::string_view title) override;
    void alarm(int frequencyHz, int durationMs) override;
};

}  // namespace vx

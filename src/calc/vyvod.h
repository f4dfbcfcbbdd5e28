#pragma once

#include <string>

#include "model/control_view.h"
#include "model/network_params.h"

// The per-floor results display: the report, then the boxes of all fifteen floors,
// from the floor table and the network level as they stood at the redraw. A redraw
// keeps a copy of both, and the boxes are written from it when the view makes the
// deferred writes: at once in Immediate mode, otherwise only when the values are
// handed on, so that of many redraws between two hand-ons only the last is formed.
// The report's other values come from the parameters, which a run does not change.
class Vyvod final : public DeferredWrites {
  public:
    explicit Vyvod(const NetworkParams& p) : p_(p) {}

    // One redraw of the results panel.
    void redraw(ControlView& ui, const FloorTable& floors, double urSeti) {
        floors_ = floors;
        urSeti_ = urSeti;
        ui.defer(*this);
    }

    void write(ControlView& ui) override;

  private:
    void otchet(ControlView& ui);

    const NetworkParams& p_;
    FloorTable floors_{};
    double urSeti_ = 0;

    bool reportFormed_ = false;
    double reportLevel_ = 0;
    std::string report_;
};

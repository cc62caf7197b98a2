#include "engine/ui/TextMetrics.h"

namespace engine::ui {

const TextMetrics& DefaultTextMetrics() {
    static const FixedPitchMetrics fixed;
    return fixed;
}

}  // namespace engine::ui

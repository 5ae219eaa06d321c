#include "core/ui.h"

namespace hrk {

Window WindowOf(ControlId id) {
    return id >= ControlId::cmdOK ? Window::Prefs : Window::Main;
}

}  // namespace hrk

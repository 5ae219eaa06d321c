#include "core/ui.h"

#include "core/controls.h"

namespace hrk {

Window WindowOf(ControlId id) { return RowOf(id).window; }

}  // namespace hrk

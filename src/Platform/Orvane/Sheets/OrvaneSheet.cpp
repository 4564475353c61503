#include "Platform/Orvane/Sheets/OrvaneSheet.h"

#include "Platform/Orvane/Sheets/OrvaneOverlay.h"

namespace Tandwick::Orvane {

void OrvaneSheet::Close() {
    Object().GetInParents<OrvaneOverlay>()->CloseSheet();
}

}  // namespace Tandwick::Orvane

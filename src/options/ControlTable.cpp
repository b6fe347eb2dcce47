#include "options/ControlTable.h"

#include <array>
#include <cstddef>

namespace tavones {
namespace {

// The traits a row may name.
enum Trait : unsigned { Plain = 0, ShowsText = 1, CanHide = 2, ItemPictures = 4 };

constexpr std::array<ControlInfo, ControlCount> Table = {{
#define TAVONES_CONTROL_ROW(id, formName, kind, traits)  \
    {ControlId::id,           formName,                  \
     ControlKind::kind,       ((traits)&ShowsText) != 0, \
     ((traits)&CanHide) != 0, ((traits)&ItemPictures) != 0},
    TAVONES_OPTIONS_CONTROLS(TAVONES_CONTROL_ROW)
#undef TAVONES_CONTROL_ROW
}};

}  // namespace

const ControlInfo& Info(ControlId id) { return Table[static_cast<std::size_t>(id)]; }

std::optional<ControlId> ControlByFormName(std::string_view formName) {
    for (const ControlInfo& row : Table) {
        if (row.FormName == formName) return row.Id;
    }
    return std::nullopt;
}

}  // namespace tavones

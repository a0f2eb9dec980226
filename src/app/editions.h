/*
 * Declares the four editions and how to find one, along with the services each has and the kinds
 * they all share.
 */
#pragma once

#include <string_view>

#include "frame/edition.h"
#include "platform/services/local_services.h"

namespace tolvane {

class Kinds;

extern const Edition phone_edition;
extern const Edition desktop_edition;
extern const Edition classic_edition;
extern const Edition console_edition;

const Edition* find_edition(std::string_view name);
PresentServices services_of(const Edition& edition);

// Of every floor.
const Kinds& all_kinds();

}  // namespace tolvane

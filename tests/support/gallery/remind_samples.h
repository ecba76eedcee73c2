#pragma once

namespace shell {
struct Context;
}

namespace gallery {

// A few employees of organisation 1 with birthdays, passports and medical books around
// today, written once into the gallery's database; makes organisation 1 current.
void seedReminderSamples(shell::Context& ctx);

}  // namespace gallery

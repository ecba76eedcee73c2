#pragma once

#include "shell/form_variant.h"

class QWidget;

namespace shell {

// The variant of the forms laid out once for every large screen (the register, the cards,
// the section forms): `q` from 768 pixels of screen height on, `z` screens included.
inline FormVariant largeLayoutVariant(FormVariant variant)
{
    return variant == FormVariant::Plain ? variant : FormVariant::Q;
}

// How many points larger than the desktop's the type of a form of `variant` is: one for
// `q`, two for `z`.
int extraTypePoints(FormVariant variant);

// Gives `form` the type of its variant (a desktop font given in pixels is left alone).
void applyVariantType(QWidget* form, FormVariant variant);

}  // namespace shell

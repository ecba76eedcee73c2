#pragma once

#include <QString>

namespace shell {

// The screen-size variants of a form: plain below 768 pixels of screen height, `q` from
// 768, `z` from 1024. One class serves all three; the variant sets its size and type.
enum class FormVariant { Plain, Q, Z };

inline FormVariant formVariant(int screenHeight)
{
    if (screenHeight >= 1024)
        return FormVariant::Z;
    if (screenHeight >= 768)
        return FormVariant::Q;
    return FormVariant::Plain;
}

// The object name of a form in its variant: `mednap`, `mednapq`, `mednapz`.
inline QString variantName(const QString& base, FormVariant variant)
{
    switch (variant) {
    case FormVariant::Plain: return base;
    case FormVariant::Q: return base + QLatin1Char('q');
    case FormVariant::Z: return base + QLatin1Char('z');
    }
    return base;
}

}  // namespace shell

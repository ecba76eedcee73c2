#include "gallery.h"

namespace gallery {

std::vector<Entry>& entries()
{
    static std::vector<Entry> all;
    return all;
}

}  // namespace gallery

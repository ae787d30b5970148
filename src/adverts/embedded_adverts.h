#pragma once
// The built-in adverts: GIF animations among the resource files, each pointing to one of the
// maker's other services, and the click target of the default image.

#include <array>

struct EmbeddedAdvert {
    const char* image; // resource file name
    const char* click; // "https://" address
};

inline constexpr std::array<EmbeddedAdvert, 2> EMBEDDED_WATERMARKS = {{
    {"advert_guide.gif", "https://guide.daneth.tv"},
    {"advert_cloud.gif", "https://cloud.daneth.tv"},
}};

inline constexpr const char* DEFAULT_WATERMARK_CLICK_URL = "https://www.daneth.tv";

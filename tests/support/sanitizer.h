#pragma once
// Under AddressSanitizer freed blocks wait in its quarantine and every block carries shadow
// memory, so a resident or peak figure there overstates the code's own by a varying amount:
// tight memory bounds are held in the ordinary build.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool RSS_IS_THE_CODES = false;
#else
inline constexpr bool RSS_IS_THE_CODES = true;
#endif

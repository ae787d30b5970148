#pragma once
// Under AddressSanitizer freed blocks wait in its quarantine and every block carries shadow
// memory; ThreadSanitizer keeps shadow memory and a history of accesses beside every block. A
// resident or peak figure there overstates the code's own by a varying amount: tight memory
// bounds are held in the ordinary build.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool RSS_IS_THE_CODES = false;
#else
inline constexpr bool RSS_IS_THE_CODES = true;
#endif

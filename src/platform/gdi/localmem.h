#pragma once
// Local memory handles. Plug-ins (shared objects) allocate their result blocks with these and
// the program frees them, so the executable exports them with C linkage. The declarations
// match the plug-in authors' header token for token; the kit includes both, so any drift
// fails the build.
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* HLOCAL;

#define LMEM_FIXED 0x0000u
#define LMEM_MOVEABLE 0x0002u
#define LMEM_ZEROINIT 0x0040u
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)

#define QUOR_LOCALMEM_API __attribute__((visibility("default")))

/* A block of `bytes` bytes; 0 when out of memory or the flags are unknown. A fixed block's
   handle is its address; a moveable block is reached through LocalLock. */
QUOR_LOCALMEM_API HLOCAL LocalAlloc(unsigned int flags, size_t bytes);
/* The block's address (a fixed block's handle itself); 0 for an unknown handle. */
QUOR_LOCALMEM_API void* LocalLock(HLOCAL mem);
/* Non-zero while a moveable block stays locked; 0 once unlocked, for fixed blocks and for
   unknown handles. */
QUOR_LOCALMEM_API int LocalUnlock(HLOCAL mem);
/* Frees the block: 0 on success, the handle itself when it is not a live block (nothing is
   touched then). */
QUOR_LOCALMEM_API HLOCAL LocalFree(HLOCAL mem);
/* The size asked for at allocation; 0 for an unknown handle. */
QUOR_LOCALMEM_API size_t LocalSize(HLOCAL mem);

#ifdef __cplusplus
}
#endif

#pragma once
// How the program's heap gives memory back.

// Makes every large block (128 KiB and more) its own mapping, returned to the
// system as soon as it is freed, for the rest of the process. Call once at
// start, before other threads exist.
//
// By default the C library raises that limit each time a large block is freed,
// up to 32 MiB, so after one oversized answer or page the next blocks of a few
// megabytes come from the shared heap instead, and a heap fragmented by small
// long-lived blocks keeps their pages: a program left running all day held
// some 65 MB more for good after a few 10 MB answers. Does nothing where the
// C library has no such setting.
void Keep_large_blocks_returnable();

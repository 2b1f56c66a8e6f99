#pragma once
// Download state of the advisory and brand feeds that the conditions records
// do not hold. Main thread only.

// 1 when the last advisory download that brought an answer contained
// "WarningType:"; an answer without it sets 0; no answer leaves it.
extern int Process_warning_flag;

// 1 once the brand preferences download of this run has completed, whether
// or not it brought a file; the brand is fetched at most once a run.
extern int Sponsor_update_flag;

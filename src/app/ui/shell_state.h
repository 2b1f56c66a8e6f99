#pragma once
// The shell's own state: the quit flag, the first-run mark, the view on show, the toolbar and the scheduler's memory.
// One record, main thread only.
#include "app/scheduler.h"
#include "app/ui/views.h"

class QToolBar;

struct Shell_state {
    int Quit = 0;
    int First_time_err = 0;
    int Menu = View_live;  // the view to show
    int Menu_last = -1;    // the view shown now; -1 forces the next switch to redraw
    QToolBar* Main_toolbar = nullptr;
    Scheduler_state Scheduler;
};

extern Shell_state Shell_data;


#pragma once
// What the areas ask of the shell on top of them (start-up, scheduler, main
// window, downloads): the shell installs its services at start-up, and the
// areas reach them here instead of including the shell, so every include
// points down the layers. Main thread only.

class Shell_services {
public:
    virtual ~Shell_services() = default;

    // Every feed that is not busy, and sun and moon for today.
    virtual void Update_all() = 0;
    // Update_all, and every view drawn again: the condition pictures, the
    // banner and logos, the brand icon.
    virtual void Refresh_all() = 0;
    // A home-feed download (the search address while a search is marked).
    virtual void Update_metar() = 0;
    // Ends a home-feed download under way without its completion.
    virtual void Drop_home_download() = 0;
    // The displays take the units in force (the thermometer's scale).
    virtual void Apply_units() = 0;
    // Fits the main window to the view on show.
    virtual void Resize_panel() = 0;
    // Selects the home entry of the live panel's favourites list.
    virtual void Select_home_favourite() = 0;
    // A download of favourite `slot` (1 to 8).
    virtual void Download_favorites(int slot) = 0;
    // True once a quit path has set the quit flag: nothing is saved any more.
    virtual bool Quitting() = 0;
    // Ends the program at the main loop's next turn without the exit save.
    virtual void Quit_without_saving() = 0;
    // Requests a download of the version file (nothing while one is under way
    // or offline).
    virtual void Get_latest_version() = 0;
    // Ends the program the way the exit command does (the window hidden, the
    // panels saved, the main loop ended).
    virtual void Quit_program() = 0;
};

// The installed services; before start-up installs them (and in tests that
// install none), services that do nothing.
Shell_services& Shell();

// Installs `services` (not owned; nullptr goes back to doing nothing).
void Install_shell(Shell_services* services);

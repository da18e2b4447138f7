#pragma once

// Creates the five windows in their fixed order, each completely (its creation handler
// included) before the next: the main window first, so that the list dialog can fill its grid
// from the table the main window has just loaded.
void CreateForms();

// Destroys them again and clears the globals.
void DestroyForms();

// The whole program: initialise, create the windows, run until the main window closes.
int RunProgram();

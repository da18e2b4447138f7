// SPDX-License-Identifier: MIT
#pragma once

// Creates the five windows in their fixed order, each completely (its creation handler
// included) before the next: the main window first, so that the list dialog can fill its grid
// from the table the main window has just loaded.
void CreateForms();

// Destroys them again and clears the globals.
void DestroyForms();

// Saves a changed person list when the process ends without a close, as Qt ends it when the
// display connection is lost. Installed once; a normal close leaves nothing for it to do.
void SaveListWhenTheProcessEndsUnexpectedly();

// The whole program: initialise, create the windows, run until the main window closes.
int RunProgram();

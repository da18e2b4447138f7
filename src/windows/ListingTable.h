// SPDX-License-Identifier: MIT
#pragma once

#include <QHeaderView>
#include <QTableView>

// A table that lists rows to read and pick, as the windows beside the main window show them:
// whole rows selected one at a time, nothing edited in place, Tab leaving the table for the next
// control, no row numbers.
inline void makeListingTable(QTableView* table)
{
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
}

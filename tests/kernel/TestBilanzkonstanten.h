#pragma once
// Constants of the balance for tests: test data of our own, not the standard's figures (most
// ship empty for want of a public source). Rows with a value already present are kept.

#include "kernel/DayBalance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace testkonstanten {

inline void Add(std::vector<k18599::BalanceConstantRow>& rows)
{
    static const std::vector<k18599::BalanceConstantRow> test = {
        {"a_H0", 1.0f, "-", "Testdaten"},
        {"tau_H0", 16.0f, "h", "Testdaten"},
        {"F_w", 0.9f, "-", "Testdaten"},
        {"h_r_eps", 5.0f, "W/(m2K)", "Testdaten"},
        {"dtheta_er", 10.0f, "K", "Testdaten"},
        {"F_f_bis45", 1.0f, "-", "Testdaten"},
        {"F_f_ueber45", 0.5f, "-", "Testdaten"},
        {"theta_h_alternativ", 17.0f, "°C", "Testdaten"},
        {"C_wirk_leicht", 50.0f, "Wh/(m2K)", "Testdaten"},
        {"C_wirk_mittel", 90.0f, "Wh/(m2K)", "Testdaten"},
        {"C_wirk_schwer", 130.0f, "Wh/(m2K)", "Testdaten"},
        {"dU_WB_ohne", 0.10f, "W/(m2K)", "Testdaten"},
        {"dU_WB_Innendaemmung", 0.15f, "W/(m2K)", "Testdaten"},
        {"dU_WB_A", 0.05f, "W/(m2K)", "Testdaten"},
        {"dU_WB_B", 0.03f, "W/(m2K)", "Testdaten"},
        {"f_Ve_bis3", 0.76f, "-", "Testdaten"},
        {"f_Ve_ab4", 0.80f, "-", "Testdaten"},
        {"n_hyg_Wohnen", 0.5f, "1/h", "Testdaten"},
    };
    for (const k18599::BalanceConstantRow& row : test) {
        const auto same = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.Key == row.Key; });
        if (same == rows.end())
            rows.push_back(row);
        else if (std::isnan(same->Value))  // a shipped row without a value
            *same = row;
    }
}

}  // namespace testkonstanten

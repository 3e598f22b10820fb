#pragma once
// The read-back of the kernel's energy carriers into the variant's economy record (final energy
// by use, CO2 and primary-energy factor per carrier number) and of the monthly electricity
// demand with its yearly sums and the share of on-site electricity into the result record.
// RueckgabeEnergietraeger (KernelSchritt.h) runs it.

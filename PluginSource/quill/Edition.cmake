# The QuillMark line: its two panels of its own, colour accounting
# (jobaccount-quill, CommonSource/TintLedgerPDE) and job type (jobtype-quill,
# CommonSource/VirtualMailBoxPDE), their data in the folders here, their
# classes in the bundle prefix's namespace. Its prefilter is
# CommonSource/FilterFrame/quill. Its printers take edition m15's watermark
# panel, whose keys that prefilter reads (under m15's prefix).
zor_edition(NAME quill NAMESPACE_STEM com_zor_o_sheetwright_pde_
            PLUGINS JobAccount JobType TAKES Watermark=m15)

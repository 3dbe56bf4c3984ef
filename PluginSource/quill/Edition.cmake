# The QuillMark line: its two panels of its own, colour accounting
# (jobaccount-quill, CommonSource/TintLedgerPDE) and job type (jobtype-quill,
# CommonSource/VirtualMailBoxPDE), their data in the folders here, their
# classes in the bundle prefix's namespace. Its prefilter is
# CommonSource/FilterFrame/quill.
zor_edition(NAME quill NAMESPACE_STEM com_zor_o_sheetwright_pde_
            PLUGINS JobAccount JobType)

# Writes cases.txt: random recursive path models, each with a random positive
# definite correlation matrix and a random N, for compare_with_lavaan.R.
# Run once from this folder; the cases are committed so that every run of the
# suite checks the very same models.
#   Rscript generate_cases.R > cases.txt
set.seed(20261212)
cases <- 240
for (id in seq_len(cases)) {
  k <- sample(3:12, 1)
  # A causal order, paths only from earlier to later variables in it: the
  # model is recursive, yet its variables stand in any order in the matrix.
  order <- sample(k)
  density <- runif(1, 0.25, 0.8)
  paths <- NULL
  for (i in 2:k) for (j in 1:(i - 1))
    if (runif(1) < density) paths <- rbind(paths, c(order[j], order[i]))
  while (is.null(paths) || nrow(paths) < 2) {
    j <- sample(k - 1, 1); i <- j + sample(k - j, 1)
    paths <- unique(rbind(paths, c(order[j], order[i])))
  }
  deleted <- sample(nrow(paths), min(sample(1:6, 1), nrow(paths) - 1))
  state <- rep("both", nrow(paths)); state[deleted] <- "deleted"
  # Correlations of random data mixed by a random matrix: positive definite
  # and with correlations well away from zero.
  rows <- k + sample(5:40, 1)
  z <- matrix(rnorm(rows * k), rows, k) %*% matrix(rnorm(k * k), k, k)
  r <- cor(z)
  n <- sample(50:5000, 1)
  cat("case", id, "\n")
  cat("n", n, "\n")
  # Half the matrices as lower triangles with names in a first column, half
  # as full squares with names in a first row, to read both as pasted.
  names <- paste0("x", seq_len(k))
  if (id %% 2 == 0) {
    lines <- sapply(1:k, function(i) paste(c(names[i], sprintf("%.17g", r[i, 1:i])), collapse = "\t"))
  } else {
    lines <- c(paste(names, collapse = " "),
               sapply(1:k, function(i) paste(sprintf("%.17g", r[i, ]), collapse = " ")))
  }
  cat("matrix", length(lines), "\n")
  cat(lines, sep = "\n")  # a newline after the last, too
  cat("paths", nrow(paths), "\n")
  for (p in seq_len(nrow(paths))) cat(paths[p, 1], paths[p, 2], state[p], "\n")
}
